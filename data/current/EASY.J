V-tach from an acute infarction with barely a pulse
"(pressure near 30, stuporous): there is no time."
"SYNC 100 at once, then SYNC 200: at a pressure of 30"
no sedative (it costs time and drops the pressure).
"Pulse lost: pulseless V-tach, DEFIB 200 now, CPR,"
"EPI 1 MG after the second shock, then every 3-5 min;"
"AMIODARONE 300 MG after the third shock, or 150 MG"
over 10 min if V-tach with a pulse keeps returning.
"Return: LIDOCAINE 100 MG and a DRIP hold it (optional)."
A 12-lead ECG; urgent coronary angiography.
