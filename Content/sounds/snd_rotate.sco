; A bridge turns: a ratchet, a servo and the latch.
i "Room" 0 1.5 0.5 0.12 0 0.1
i "Tune"  0 0.03 "Hat" 0.2 "A4 A4 A4"
i "Glide" 0 0.12 0.22 "A3" "E4"
i "Chord" 0.09 0.15 "Pluck" 0.4 "A4 E5"
i "Thump" 0.09 0.07 0.15
