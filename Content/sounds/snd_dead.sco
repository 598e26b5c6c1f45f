; The runner is hit: a burst, and pieces that tumble down.
i "Room" 0 3 0.7 0.25 0.25 0.11
i "Thump" 0 0.35 0.4
i "Snare" 0 0.3 0.4
i "Glide" 0 0.6 0.3 "F5" "B2"
i "Glide" 0.02 0.6 0.2 "G5" "C3"
i "Air"   0 0.7 0.3 3500 200
i "Tune"  0.14 0.09 "Pluck" 0.35 "B5 F5 D5 B4 F4 B3:3"
