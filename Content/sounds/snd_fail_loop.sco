; After a defeat: four wistful bars at 80 beats a minute, 12 seconds, behind the retry dialog.
t 0 80
i "Room" 0 28 0.86 0.42 0.45 0.5625
i "Drift"  0 4 0 "B1 F3 B3 C4 D4"
i "Drift"  4 4 0 "G2 G3 B3 D4 F4"
i "Drift"  8 4 0 "E2 G3 B3 D4 E4"
i "Drift" 12 4 0 "F2 F3 A3 C4 E4"
i "Tune"   0 0.5 "Bell" 0.18 "- F5 E5 D5:3 C5:2 B4:6 -:2 - G5 F5 E5:3 B4:2 C5:4 A4:4"
