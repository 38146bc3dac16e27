V-tach from an acute infarction with barely a pulse
"(pressure near 30, stuporous): there is no time."
"Cardiovert at once: SYNC 100, then 200.  If he can"
"feel it, MIDAZOLAM 1 MG first, but never wait for it."
"Pulse lost: pulseless V-tach, DEFIB 200 now, CPR,"
"EPI 1 MG after the second shock, then every 3-5 min;"
AMIODARONE 300 MG after the third shock (150 MG over
"10 min once a pulse holds, against a recurrence)."
Intubate if he stays stuporous; a 12-lead ECG.
Transfer for urgent coronary angiography.
