; The voices that all music and effects share. Each takes a level (p4) and, if it has a pitch, a
; frequency (p5).

sr = 44100
ksmps = 10
nchnls = 2
0dbfs = 1

#include "notation.orc"

gaLeft init 0
gaRight init 0
gaEcho init 0

; Places a voice between left (0) and right (1), and sends a share of it to the room's echo.
opcode Place, 0, aki
  aVoice, kPan, iEcho xin
  aLeft, aRight pan2 aVoice, kPan
  gaLeft += aLeft
  gaRight += aRight
  gaEcho += aVoice * iEcho
endop

; A soft-edged strike that has died away at the note's end.
opcode Strike, a, i
  iCurve xin
  aShape transeg 0, 0.003, 0, 1, p3 - 0.003, -iCurve, 0
  xout aShape
endop

; Glass: a mellow FM body under a brief, inharmonic glint. It rings on past the note.
instr Bell
  p3 = p3 * 1.3 + 0.15
  kIndex expon 1.5, p3, 0.15
  aBody foscili 1, p5, 1, 2, kIndex
  aTwin oscili 0.3, p5 * 1.004
  aGlint oscili 0.16 * Strike:a(24), p5 * 4.17
  Place (aBody + aTwin + aGlint) * Strike:a(4.5) * p4, 0.55, 0.5
endin

; A pulse wave behind a closing filter; neighbouring pitches sit on different sides.
instr Pluck
  kCutoff expon p5 * 7, p3, p5
  aWave vco2 p4, p5, 2, 0.3
  Place butterlp(aWave, kCutoff) * Strike:a(5), 0.5 + 0.3 * sin(p5), 0.4
endin

; The singing voice: triangle and saw, with a vibrato that sets in late.
instr Lead
  kDepth linseg 0, 0.18, 0, 0.3, 0.006
  kPitch = p5 * (1 + oscili:k(kDepth, 5.4))
  aWave = vco2(0.8, kPitch, 12) + vco2(0.45, kPitch * 1.003)
  kCutoff expseg 4500, 0.25, 2200, 1, 1800
  aShape linsegr 0, 0.012, 1, 0.15, 0.65, 2, 0.45, 0.09, 0
  Place butterlp(aWave, kCutoff) * aShape * p4, 0.47, 0.45
endin

; Two pairs of detuned saws, spread wide, which open and close over the note.
instr Pad
  kCutoff linseg 650, p3 / 2, 1500, p3 / 2, 750
  aShape linsegr 0, p3 / 5, p4, 0.5, 0
  aLeft = vco2(0.5, p5 * 0.996) + vco2(0.4, p5 * 1.002, 0, 0.5, 0.3)
  aRight = vco2(0.5, p5 * 1.004, 0, 0.5, 0.6) + vco2(0.4, p5 * 0.999)
  Place butterlp(aLeft, kCutoff) * aShape, 0.1, 0
  Place butterlp(aRight, kCutoff) * aShape, 0.9, 0
endin

; The saw's overtones carry the line on speakers too small for the sine.
instr Bass
  kCutoff expseg 1300, 0.18, 420, 2, 300
  aWave = oscili:a(0.6, p5) + butterlp(vco2(0.7, p5, 0, 0.5, 0.5), kCutoff)
  aShape linsegr 0, 0.008, 1, 0.25, 0.6, 2, 0.35, 0.05, 0
  Place aWave * aShape * p4, 0.5, 0
endin

instr Thump
  aPitch expseg 220, 0.04, 73, 0.2, 49
  Place tanh(oscili:a(1.6, aPitch) * Strike:a(5)) * p4, 0.5, 0
endin

instr Snare
  aRattle butterbp rand:a(1.6), 2600, 3000
  aSkin oscili 0.6 * Strike:a(8), 220
  Place (aRattle + aSkin) * Strike:a(6) * p4, 0.45, 0.1
endin

instr Hat
  aHiss butterbp rand:a(2, frac(p2 * 0.37)), 8000, 4000
  Place aHiss * Strike:a(7) * p4, 0.65, 0
endin

; i "Glide" start length level "from" "to": a rubbery FM tone bent between two notes.
instr Glide
  kPitch transeg Frequency(strget(p5)), p3, -4, Frequency(strget(p6))
  kIndex line 1.8, p3, 0.3
  Place foscili(p4, kPitch, 1, 1, kIndex) * Strike:a(2), 0.5, 0.2
endin

; i "Air" start length level fromHz toHz: a rush of wind that passes from left to right.
instr Air
  kCentre expon p5, p3, p6
  aWind butterbp butterbp(rand:a(5), kCentre, kCentre), kCentre, kCentre / 2
  aShape transeg 0, p3 * 0.4, 1, p4, p3 * 0.6, -2, 0
  Place aWind * aShape, line:k(0.25, p3, 0.75), 0.1
endin

; i "Room" 0 length size reverb echo echoSeconds: every score has one, which outlasts its notes.
instr Room
  aRepeat init 0
  aFirst delay butterlp(gaEcho * p6 + aRepeat * 0.35, 3500), p7
  aRepeat delay aFirst, p7
  aLeft = gaLeft + aFirst
  aRight = gaRight + aRepeat * 0.7
  aWetLeft, aWetRight reverbsc butterhp(aLeft, 250), butterhp(aRight, 250), p4, 7000
  outs butterhp(aLeft + aWetLeft * p5, 30), butterhp(aRight + aWetRight * p5, 30)
  clear gaLeft, gaRight, gaEcho
endin
