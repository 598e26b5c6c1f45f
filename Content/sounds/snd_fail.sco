; A sigh that sinks to B minor.
i "Room" 0 3 0.7 0.25 0.25 0.11
i "Tune"  0 0.18 "Lead" 0.3 "F5 D5 C5 B4:4"
i "Tune"  0 0.18 "Bass" 0.25 "G2:2 F2 B1:4"
i "Chord" 0.54 0.7 "Pad" 0.12 "B3 D4 F4"
