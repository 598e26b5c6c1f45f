; A star is taken: a quick, bright arpeggio.
i "Room" 0 3 0.7 0.25 0.25 0.11
i "Tune"  0 0.055 "Bell" 0.25 "D5 F5 A5 D6:6"
i "Chord" 0 0.35 "Pluck" 0.2 "D4 A4"
i "Hat"   0.16 0.3 0.05
