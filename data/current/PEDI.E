Methadone poisoning and hypothermia (about 89 F);
"methadone acts for a day, naloxone for an hour."
"Breathing first: bag well, then INTUBATE; one breath"
every 2-3 seconds.  IO at once if there is no vein.
NALOXONE 1.2 MG (0.1 mg/kg) IV or IO; repeat it when
"breathing fades: methadone outlasts it by hours."
TEMP and WARMING at once.  A faint pulse under 60
with poor flow needs CPR and EPI 0.12 MG (0.01
"mg/kg), spaced to every 6-10 min while below 95 F."
"V-fib: DEFIB 24 (2 J/kg), then 48.  NG TUBE; the ICU."
