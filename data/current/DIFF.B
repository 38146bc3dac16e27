Heroin overdose with hypothermia (near 89.6 F) and
"no vein.  The cold, slow pulse may be too weak to feel."
"Ventilate first: bag well, then INTUBATE.  IO now:"
it never waits on scarred veins.
"NALOXONE 0.4 MG IO (or 2 MG intranasal), repeated to"
"2 mg: heroin outlasts it.  TEMP, then WARMING at once."
"No pulse: CPR and EPI 1 MG IO, spaced to every 6-10"
minutes while he is below 95 F (none below 86 F).
"V-fib: DEFIB 200; below 86 F at most three shocks."
Keep warming; transfer when he is near 95 F.
