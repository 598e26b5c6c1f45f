; The level is won: a fanfare over G, A and D.
i "Room" 0 5 0.8 0.3 0.3 0.15
i "Tune"  0 0.11 "Lead" 0.3 "B4 D5 G5 C5 E5 A5 F5 A5 D6:6"
i "Tune"  0 0.11 "Bass" 0.25 "G2:3 A2:3 D3:2 D2:6"
i "Chord" 0 0.33 "Pluck" 0.15 "G4 B4"
i "Chord" 0.33 0.33 "Pluck" 0.15 "A4 C5"
i "Chord" 0.66 0.9 "Pad" 0.12 "D4 F4 A4 E5"
i "Tune"  0.88 0.08 "Bell" 0.1 "D6 F6 A6 D7:6"
i "Thump" 0.88 0.3 0.3
