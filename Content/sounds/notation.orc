; How the scores are written. Everything is in D major: as under a key signature, F and C are
; sharp unless lowered. A note is a letter, an optional "b" and an octave: A4, F5, Bb3.

opcode Frequency, i, S
  Snote xin
  iLetter strindex "C D EF G A B", strsub(Snote, 0, 1)
  iSharp = (iLetter == 0 || iLetter == 5) ? 1 : 0
  iFlat = strindex(Snote, "b") > 0 ? 1 : 0
  iOctave strtod strsub(Snote, 1 + iFlat, 2 + iFlat)
  xout cpsmidinn(12 * (iOctave + 1) + iLetter + iSharp - iFlat)
endop

; The text before the first separator, and the text after it.
opcode Split, SS, SS
  Stext, Sseparator xin
  iAt strindex Stext, Sseparator
  Shead strcpy Stext
  Srest strcpy ""
  if iAt >= 0 then
    Shead strsub Stext, 0, iAt
    Srest strsub Stext, iAt + 1, strlen(Stext)
  endif
  xout Shead, Srest
endop

opcode Frequencies, i[], S
  Snotes xin
  iTones[] init 5
  iCount = 0
  while strlen(Snotes) > 0 do
    Snote, Snotes Split Snotes, " "
    iTones[iCount] Frequency Snote
    iCount += 1
  od
  xout iTones
endop

; i "Tune" start step "Voice" level "A4:3 -:1 D5"
; Notes follow one another. Each lasts one step, or as many as follow its colon; "-" is a rest.
instr Tune
  iVoice nstrnum strget(p4)
  Snotes strget p6
  iAt = 0
  while strlen(Snotes) > 0 do
    Sword, Snotes Split Snotes, " "
    Snote, Ssteps Split Sword, ":"
    iLength = p3
    if strlen(Ssteps) > 0 then
      iLength = p3 * strtod(Ssteps)
    endif
    if strcmp(Snote, "-") != 0 then
      schedule iVoice, iAt, iLength, p5, Frequency(Snote)
    endif
    iAt += iLength
  od
endin

; i "Chord" start length "Voice" level "D4 F4 A4"
instr Chord
  iVoice nstrnum strget(p4)
  Snotes strget p6
  while strlen(Snotes) > 0 do
    Snote, Snotes Split Snotes, " "
    schedule iVoice, 0, p3, p5, Frequency(Snote)
  od
endin

; The two accompaniments each play one bar of 4/4 from a bass note and four chord tones:
; i "Drift" start 4 intensity "D2 A3 D4 E4 F4"

; Held chord and slow bass; from intensity 1 a harp figure, from 2 a soft heartbeat.
instr Drift
  iTones[] Frequencies strget(p5)
  iFigure[] fillarray 1, 3, 2, 4, 3, 2, 4, 2
  iEighth = p3 / 8
  schedule "Bass", 0, 4.7 * iEighth, 0.17, iTones[0]
  schedule "Bass", 5 * iEighth, 2.7 * iEighth, 0.12, iTones[0] * 1.5
  iStep = 0
  while iStep < 8 do
    iAt = iStep * iEighth
    if iStep < 4 then
      schedule "Pad", 0, p3, 0.06, iTones[iStep + 1]
    endif
    if p4 >= 1 then
      schedule "Pluck", iAt, 2 * iEighth, 0.1 - 0.03 * (iStep % 2), iTones[iFigure[iStep]]
    endif
    if p4 >= 2 then
      schedule "Hat", iAt, 0.08, 0.015 + 0.02 * (iStep % 2)
      if iStep % 4 == 0 then
        schedule "Thump", iAt, 0.25, 0.14
      endif
    endif
    iStep += 1
  od
endin

; Held chord, syncopated bass and hats; from intensity 1 drums, from 2 a running arpeggio.
instr Pulse
  iTones[] Frequencies strget(p5)
  iBass[] fillarray 1, 0, 0, 1, 0, 0, 2, 0, 1, 0, 0, 1, 0, 0, 1.5, 0
  iFigure[] fillarray 1, 2, 4, 2, 3, 4, 1, 3
  iSixteenth = p3 / 16
  iStep = 0
  while iStep < 16 do
    iAt = iStep * iSixteenth
    if iStep < 4 then
      schedule "Pad", 0, p3, 0.05, iTones[iStep + 1]
    endif
    if iBass[iStep] > 0 then
      schedule "Bass", iAt, 1.6 * iSixteenth, 0.22, iTones[0] * iBass[iStep]
    endif
    schedule "Hat", iAt, 0.07, (iStep % 4 == 2 ? 0.07 : 0.02)
    if p4 >= 1 && iStep % 4 == 0 then
      schedule "Thump", iAt, 0.2, 0.26
      if iStep % 8 == 4 then
        schedule "Snare", iAt, 0.18, 0.16
      endif
    endif
    if p4 >= 2 then
      schedule "Pluck", iAt, 2 * iSixteenth, 0.09, 2 * iTones[iFigure[iStep % 8]]
    endif
    iStep += 1
  od
endin
