; A gem: a droplet. It plays twice a second, so it is brief, and on the fifth of the key.
i "Room" 0 1.5 0.5 0.12 0 0.1
i "Glide" 0 0.045 0.15 "D5" "A5"
i "Chord" 0.012 0.02 "Bell" 0.3 "A5"
i "Chord" 0.035 0.01 "Bell" 0.06 "E6"
