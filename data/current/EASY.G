Stable ventricular tachycardia in a man with an old
"infarct scar: awake, no chest pain, pressure near 100."
"There is a little time: start an IV, a 12-lead ECG."
AMIODARONE 150 MG over 10 minutes may stop it
"(repeat once).  If it fails, or he worsens, sedate:"
"MIDAZOLAM 2 MG, then SYNC 100 (synchronized), then"
"higher energies to 200.  Pulseless: DEFIB 200 at once."
"After conversion: an amiodarone infusion; to the CCU."
"Never cardiovert him awake.  Here it costs no survival:"
"an error of care, flagged in the debrief."
