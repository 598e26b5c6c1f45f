; The score counts up for 1.25 seconds, and lands.
i "Room" 0 3 0.7 0.25 0.25 0.11
i "Tune"  0 0.0625 "Pluck" 0.42 "D4 A4 E4 B4 F4 D5 A4 E5 B4 F5 D5 A5 E5 B5 F5 D6 A5 E6 B5 F6"
i "Air"   0 1.3 0.05 1500 6000
i "Chord" 1.25 0.3 "Bell" 0.13 "D5 A5 D6"
