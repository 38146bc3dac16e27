# The common error in EASY.I in the current room:
# verapamil to slow the rate of a hypotensive patient, and no cardioversion.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
once ry=5 hr>120 : verapamil 5 mg
once ry=5 hr>120 cy>=6 : verapamil 5 mg
once iv=0 : iv
once iv=2 : io
every 1 bp=0 ry>=3 since_epi>=4 : epi 1 mg
every 1 bp=0 ry<=2 shocks>=2 since_epi>=4 : epi 1 mg
once ry>=1 ry<=2 bp=0 shocks>=3 : amiodarone 300 mg
once ry>=1 ry<=2 bp=0 shocks>=5 : amiodarone 150 mg
once et=0 bp=0 cy>=4 : intubate
once ry>=5 bp>0 shocks>=1 lidocaine_doses=0 : lidocaine 100 mg
# Optional today: lidocaine after return, a second hold on the rhythm beside amiodarone:
once ry>=5 bp>0 lidocaine_given=1 lidocaine_rate=0 : lidocaine drip = 2
every 1 cy>19 ry>4 bp>85 since_shock>=6 since_epi>=6 epinephrine_rate=0 : transfer
