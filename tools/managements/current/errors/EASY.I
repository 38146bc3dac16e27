# The common error in EASY.I in the current room: Verapamil to slow the rate of a hypotensive patient.
# once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
once ry=5 hr>120 : verapamil 5 mg
once ry=5 hr>120 cy>=6 : verapamil 5 mg
every 1 ry>=1 ry<=2 bp=0 since_shock>=2 : defib 200
every 1 cy>19 ry>4 bp>85 epinephrine_rate=0 : transfer
