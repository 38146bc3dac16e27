# Good management of EASY.I in the current room: Unstable fast atrial fibrillation: sedation and a synchronized 200 J; amiodarone to slow
# the rate when AF returns; saline for the dry patient.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 5 ry=5 hr>130 bp>0 bp<90 alert>=3 : midazolam 1.5 mg
once ry=5 hr>130 bp>0 bp<90 : sync 200
once ry=5 hr>120 : amiodarone 150 mg
once : saline = 500
once ry=5 hr>120 cy>=12 : amiodarone 150 mg
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
