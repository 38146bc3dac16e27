"Viral myocarditis: a weak, inflamed heart that"
fibrillates easily; wet lungs and a big liver warn.
"DEFIB 40 at once (2 J/kg), then DEFIB 80 (4 J/kg)."
"EPI 0.2 MG IV (0.01 mg/kg) after the second shock,"
then every 3-5 minutes; AMIODARONE 100 MG (5 mg/kg)
"after the third.  Return: here LIDOCAINE 20 MG and a"
DRIP of 0.6 mg/min hold the rhythm (optional today).
"The muscle stays weak: an EPI DRIP (0.1 mcg/kg/min)"
"for a low pressure; fluid only in 5-10 cc/kg steps,"
the lungs are wet.  In life ECMO; the pediatric ICU.
