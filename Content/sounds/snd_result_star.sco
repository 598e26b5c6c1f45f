; A star slams into the result dialog; three may follow half a second apart.
i "Room" 0 3 0.7 0.25 0.25 0.11
i "Thump" 0 0.22 0.4
i "Snare" 0 0.12 0.2
i "Chord" 0 0.35 "Bell" 0.2 "D5 A5 F6"
i "Air"   0 0.3 0.06 7000 4000
