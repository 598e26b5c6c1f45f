; A new record: a stamp and a proud little flourish.
i "Room" 0 5 0.8 0.3 0.3 0.15
i "Thump" 0 0.3 0.35
i "Snare" 0 0.2 0.25
i "Tune"  0 0.08 "Lead" 0.25 "A5 F5 A5 B5:2 D6:5"
i "Tune"  0 0.08 "Lead" 0.15 "F5 D5 F5 G5:2 A5:5"
i "Tune"  0.4 0.06 "Bell" 0.1 "D6 A6 F6 D7:6"
