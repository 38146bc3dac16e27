"Commotio cordis: a blow to the chest at the wrong"
moment of the beat set off V-fib in a healthy heart.
"DEFIB 80 at once (2 J/kg), CPR, then DEFIB 160"
(4 J/kg); later shocks up to the adult 200.
"An IV, or IO if it fails.  EPI 0.4 MG (0.01 mg/kg)"
"after the second shock, then every 3-5 minutes."
AMIODARONE 200 MG (5 mg/kg) after the third shock.
"Return: here LIDOCAINE 40 MG (1 mg/kg) and a DRIP of"
1.2 mg/min hold the rhythm (optional today).
Every minute without a shock costs him; then PICU.
