"Heroin overdose: respiratory arrest with hypoxic,"
pulseless ventricular tachycardia.
"Pulseless V-tach is treated as V-fib: DEFIB 200 at"
once; CPR and good bag-mask ventilation go on.
"Oxygen is the cure: ventilate well, then INTUBATE."
Start an IV (IO if veins fail).  EPI 1 MG after the
"second shock, every 3-5 min; AMIODARONE 300 MG after"
the third.  NALOXONE 0.4 MG IV (or 2 MG intranasal)
when it delays nothing; repeat it if he slips back.
Transfer to the ICU once awake and stable.
