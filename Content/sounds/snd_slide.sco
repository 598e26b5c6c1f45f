; A panel slides past.
i "Room" 0 1.5 0.5 0.12 0 0.1
i "Air"   0 0.28 0.5 600 2600
i "Glide" 0.04 0.22 0.07 "D4" "A4"
