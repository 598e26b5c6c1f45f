; The runner turns round: a swoop down and back up.
i "Room" 0 1.5 0.5 0.12 0 0.1
i "Glide" 0 0.08 0.3 "A5" "A4"
i "Glide" 0.06 0.13 0.35 "D4" "D5"
i "Air"   0 0.16 0.14 3000 900
