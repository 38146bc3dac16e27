Stable ventricular tachycardia in a man with an old
"infarct scar: awake, no chest pain, pressure near 100."
"There is a little time: start an IV, a 12-lead ECG."
AMIODARONE 150 MG over 10 minutes may stop it
"(repeat once).  If it fails, or he worsens, sedate:"
"MIDAZOLAM 2 MG, then SYNC 100 (synchronized), then"
higher energies to 200.  Never cardiovert him awake.
"He loses his pulse: DEFIB 200 at once, as for V-fib."
"After conversion, in life an amiodarone infusion."
Transfer to the coronary care unit.
