V-tach from an acute infarction with barely a pulse
"(pressure near 30, stuporous): there is no time."
"Cardiovert at once: he still stirs, so MIDAZOLAM 2"
"MG, then SYNC 100 straight after, then SYNC 200."
"Pulse lost: pulseless V-tach, DEFIB 200 now, CPR,"
"EPI 1 MG after the second shock, then every 3-5 min;"
"AMIODARONE 300 MG after the third shock, or 150 MG"
over 10 min if V-tach with a pulse keeps returning.
"Return: here LIDOCAINE 100 MG and a DRIP hold it."
A 12-lead ECG; urgent coronary angiography.
