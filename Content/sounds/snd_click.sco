; A button: a round tap with a glassy edge.
i "Room" 0 1.5 0.5 0.12 0 0.1
i "Glide" 0 0.07 0.4 "D5" "A5"
i "Chord" 0.015 0.1 "Pluck" 0.3 "A5 D6"
i "Hat"   0 0.025 0.12
