; A star flies to the counter, trailing sparks; it leaves room for snd_takestar.
i "Room" 0 3 0.7 0.25 0.25 0.11
i "Air"  0.1 0.7 0.06 1200 6000
i "Tune" 0.25 0.06 "Bell" 0.1 "A5 B5 D6 E6 F6 A6 B6"
