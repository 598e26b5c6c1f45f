; A planet or a level is chosen: a dive towards an open fifth.
i "Room" 0 3 0.7 0.25 0.25 0.11
i "Glide" 0 0.3 0.25 "A3" "A4"
i "Air"   0 0.55 0.25 400 3500
i "Tune"  0 0.08 "Bell" 0.25 "A4 D5 A5:4"
i "Chord" 0.05 0.3 "Pad" 0.12 "D3 A3 E4"
