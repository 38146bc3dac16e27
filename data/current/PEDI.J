"Severe dehydration: hypovolemic shock, a slowing"
heart and deep acidotic breathing.
"The veins are collapsed: IO now (in one minute)."
"SALINE 180 CC (20 cc/kg) fast, then reassess; repeat"
the bolus while perfusion stays poor (to 60 cc/kg).
"Oxygen; DEXTROSTIX; CHEMISTRY for sodium and K+."
"A heart rate under 60 with poor flow: CPR and EPI"
"0.09 MG IO (0.01 mg/kg), every 3-5 minutes."
"No routine bicarbonate: volume clears the acidosis."
"Here the wait for a vein harms little; in life it does."
