# Good management of DIFF.K in the current room: Accidental hypothermia: the temperature, warming at once; epinephrine spaced to eight minutes
# between 86 and 95 F and none below; at most three shocks below 86 F.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once : temp
once : warming
every 10 : temp
every 1 bp=0 since_epi>=8 temp<95 temp>=86 : epi 1 mg
every 1 bp=0 since_epi>=4 temp>=95 : epi 1 mg
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 temp>=86 : defib 200
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 shocks<3 temp<86 : defib 200
once ry>=1 ry<=2 bp=0 shocks>=3 temp>=86 : amiodarone 300 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
