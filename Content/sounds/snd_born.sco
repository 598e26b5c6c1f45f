; The runner takes shape: a rising beam that blooms into a chord.
i "Room" 0 3 0.7 0.25 0.25 0.11
i "Air"   0 0.7 0.25 300 5000
i "Glide" 0 0.55 0.16 "D3" "D5"
i "Tune"  0.1 0.07 "Pluck" 0.3 "D4 A4 D5 E5 F5 A5"
i "Chord" 0.52 0.5 "Bell" 0.16 "D5 A5 E6"
