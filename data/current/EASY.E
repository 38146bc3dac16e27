"Cardiac arrest from blood loss (a bleeding ulcer):"
V-fib came when the empty circulation failed.
DEFIB 200 at once; an IV (IO if it fails); in life
call the surgeon and endoscopist now.  EPI 1 MG after
"the second shock.  The cure is volume: BLOOD 500 CC"
"(O-negative, uncrossmatched), repeated; SALINE only"
until blood arrives.  After return aim for a systolic
"near 90 while he bleeds: liters of saline dilute the"
blood and its clots.  Pressors cannot fill the tank.
"Return: LIDOCAINE 100 MG and a DRIP (optional today)."
