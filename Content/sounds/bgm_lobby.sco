; The lobby: 20 calm bars at 80 beats a minute, 60 seconds. The tune's steps are eighths.
t 0 80
i "Room" 0 92 0.86 0.42 0.45 0.5625

; The theme, on glass: a rising question, and an answer that stays open.
i "Drift"  0 4 0 "D2 A3 D4 E4 F4"
i "Drift"  4 4 0 "D2 G3 B3 E4 B4"
i "Drift"  8 4 1 "B1 A3 B3 D4 F4"
i "Drift" 12 4 1 "G2 G3 B3 D4 F4"
i "Tune"   0 0.5 "Bell" 0.2 "- A4 E5 F5:3 A5:2 G5:3 E5 B4:4 - B4 F5 A5:3 B5:2 F5:3 E5 D5:4"
i "Drift" 16 4 1 "E2 G3 B3 D4 F4"
i "Drift" 20 4 1 "F2 A3 C4 E4 F4"
i "Drift" 24 4 1 "G2 G3 B3 D4 A4"
i "Drift" 28 4 1 "A2 A3 C4 E4 B4"
i "Tune"  16 0.5 "Bell" 0.2 "- G4 D5 E5:3 G5:2 A5:3 E5 C5:4 B4:2 D5 G5:2 F5 D5:2 E5:6 -:2"

; The lead turns the question upside down and climbs to the summit; the glass answers.
i "Drift" 32 4 2 "B1 B3 D4 F4 A4"
i "Drift" 36 4 2 "F2 A3 C4 E4 A4"
i "Drift" 40 4 2 "G2 B3 D4 F4 A4"
i "Drift" 44 4 2 "F2 A3 D4 F4 A4"
i "Tune"  32 0.5 "Lead" 0.12 "- F5 D5 B4:3 D5:2 C5:3 E5 A4:4 - A5 F5 D5:3 G5:2 F5:3 A5 D5:4"
i "Tune"  38 0.5 "Bell" 0.08 "C6 E6 A5:2 -:12 D6 F6 A5:2"
i "Drift" 48 4 2 "E2 B3 D4 E4 G4"
i "Drift" 52 4 2 "A2 A3 C4 E4 G4"
i "Drift" 56 4 2 "B1 B3 D4 F4 A4"
i "Drift" 60 4 2 "G2 Bb3 D4 E4 G4"
i "Tune"  48 0.5 "Lead" 0.13 "E5 F5 G5 B5:3 A5 G5 A5:3 B5 C6:4 D6:4 B5:2 F5:2 G5:3 E5 D5:2 Bb4:2"

; Home again, thinning out towards the first bar.
i "Drift" 64 4 1 "D2 A3 D4 E4 F4"
i "Drift" 68 4 1 "G2 G3 B3 D4 F4"
i "Drift" 72 4 1 "E2 G3 B3 D4 E4"
i "Drift" 76 4 0 "A2 G3 A3 D4 E4"
i "Tune"  64 0.5 "Bell" 0.2 "- A4 E5 F5:3 A5:2 B5:3 F5 D5:4 G5:3 F5 E5:2 B4:2 D5:4 E5:4"
