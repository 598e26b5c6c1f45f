; The level: 32 bars at 120 beats a minute, 64 seconds, leaning on B minor. The tune's steps
; are eighths.
t 0 120
i "Room" 0 140 0.78 0.25 0.4 0.375

#define VERSE(AT'DRIVE) #
i "Pulse" [$AT]      4 $DRIVE "B1 B3 D4 F4 A4"
i "Pulse" [$AT + 4]  4 $DRIVE "G2 B3 D4 F4 G4"
i "Pulse" [$AT + 8]  4 $DRIVE "D2 A3 D4 E4 F4"
i "Pulse" [$AT + 12] 4 $DRIVE "A1 A3 C4 E4 A4"
#

; The groove, with a hint of the theme.
$VERSE(0'1)
i "Tune" 0 0.5 "Pluck" 0.26 "B4:3 F5:3 E5:2 D5:4 -:4 A4:3 E5:3 D5:2 C5:4"

; The theme in three, three and two; its repeat reaches higher.
$VERSE(16'1)
i "Tune" 16 0.5 "Lead" 0.17 "B4:3 F5:3 E5 F5 D5:3 B4:3 - G4 A4:3 E5:3 D5 E5 C5:3 A4:3 -:2"
$VERSE(32'2)
i "Tune" 32 0.5 "Lead" 0.17 "B4:3 F5:3 E5 F5 G5:3 F5:3 D5 E5 F5:3 A5:3 F5 D5 E5:6 -:2"

; The bridge climbs by step, on the theme's last two eighths.
i "Pulse" 48 4 1 "E2 G3 B3 D4 E4"
i "Pulse" 52 4 1 "F2 A3 C4 E4 F4"
i "Pulse" 56 4 2 "G2 B3 D4 F4 G4"
i "Pulse" 60 4 2 "A2 A3 C4 E4 G4"
i "Tune"  48 0.5 "Lead" 0.17 "- G4 B4 E5:3 D5 E5 - A4 C5 F5:3 E5 F5 - B4 D5 G5:3 F5 G5 A5:3 G5:3 E5:2"
i "Air"   60 4 0.05 500 6000

; The chorus breaks through to D major.
i "Pulse" 64 4 2 "D2 A3 D4 F4 A4"
i "Pulse" 68 4 2 "A1 A3 C4 E4 A4"
i "Pulse" 72 4 2 "B1 B3 D4 F4 A4"
i "Pulse" 76 4 2 "G2 B3 D4 G4 A4"
i "Tune"  64 0.5 "Lead" 0.18 "F5:3 A5:3 D5:2 E5:3 A5:3 C5:2 D5 E5 F5 B5:3 A5:2 G5:3 F5 D5:4"
i "Pulse" 80 4 2 "F2 A3 D4 F4 A4"
i "Pulse" 84 4 2 "G2 B3 D4 F4 G4"
i "Pulse" 88 4 2 "E2 G3 B3 D4 E4"
i "Pulse" 92 4 2 "F2 Bb3 C4 E4 F4"
i "Tune"  80 0.5 "Lead" 0.18 "F5:3 A5:3 D5:2 G5:3 B5:3 A5 G5 E5 F5 G5 E5:3 D5:2 C5:3 Bb4:3 F4:2"
i "Tune"  80 0.5 "Pluck" 0.16 "D5:3 F5:3 A4:2 D5:3 G5:3 F5 D5 B4:3 G4:3 B4:2"

; A breath without drums, the theme in long notes; then it winds down into the groove.
$VERSE(96'0)
i "Tune" 96 0.5 "Bell" 0.2 "B4:4 F5:4 E5:2 F5:2 D5:4 A4:4 E5:4 D5:2 E5:2 C5:4"
i "Tune" 111 0.25 "Snare" 0.1 "A3 A3 A3 A3"
$VERSE(112'2)
i "Tune" 112 0.5 "Lead" 0.17 "B5:3 F5:3 E5 F5 G5:3 D5:3 B4 D5 F5:3 E5:3 D5 A4 C5:3 E5:3 C5:2"
