; A star is pressed into its place.
i "Room" 0 3 0.7 0.25 0.25 0.11
i "Thump" 0 0.15 0.35
i "Chord" 0 0.16 "Pluck" 0.3 "D4 A4"
i "Chord" 0.02 0.2 "Bell" 0.2 "A5 D6"
