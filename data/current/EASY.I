"Atrial fibrillation with a fast rate (near 170):"
the rate itself drops her pressure to near 70.
"Unstable (low pressure, near fainting): sedate with"
"MIDAZOLAM 1.5 MG, then SYNC 200 (synchronized), the"
"first energy for AF today.  Here, as often, AF returns."
"Then slow it: AMIODARONE 150 MG over 10 minutes"
(repeat once); a beta-blocker or verapamil would drop
"the pressure further.  She is dry: SALINE 500 CC."
"In life: anticoagulate, and check her thyroid."
Transfer when the rate is near 100 and the BP good.
