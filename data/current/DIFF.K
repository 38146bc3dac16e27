"Accidental hypothermia (near 87.5 F): the cold heart"
"is slow and stiff, and fibrillates when disturbed."
"Take the TEMP (low-reading probe), start WARMING at"
"once: rewarming is the real treatment (in life by"
extracorporeal support in arrest).  Feel for a pulse
"for a full minute; none: CPR.  Handle her gently."
From 86 to 95 F space EPI 1 MG to every 6-10 min;
"below 86 F give none.  V-fib: DEFIB 200; below 86 F"
at most three shocks until she is warmer.
AMIODARONE 300 MG after the third shock above 86 F.
