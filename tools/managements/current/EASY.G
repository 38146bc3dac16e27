# Good management of EASY.G in the current room: Stable V-tach: a line, amiodarone 150 mg and once more; sedation, then a synchronized shock
# when it persists or he worsens; no pulse: defibrillation.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
once iv=0 : iv
once iv=2 : io
once ry=2 bp>=90 : amiodarone 150 mg
once ry=2 bp>=90 cy>=10 : amiodarone 150 mg
every 5 ry=2 bp>0 alert>=3 cy>=12 : midazolam 2 mg
every 5 ry=2 bp>0 bp<90 alert>=3 : midazolam 2 mg
every 2 ry=2 bp>0 bp<90 : sync 100
every 2 ry=2 bp>0 cy>=13 : sync 100
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
every 1 bp=0 ry>=3 since_epi>=4 : epi 1 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : amiodarone 300 mg
once ry>=1 ry<=2 bp=0 shocks>=5 : amiodarone 150 mg
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
