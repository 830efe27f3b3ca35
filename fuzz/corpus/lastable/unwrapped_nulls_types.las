# image-log interpretation, picks of one run
~Version Information
 VERS.                 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0
 WRAP.                  NO : ONE LINE PER DEPTH STEP
~Well Information
#MNEM.UNIT      DATA                  : DESCRIPTION
 STRT.M         1204.500              : START DEPTH
 STOP.M         1210.250              : STOP DEPTH
 NULL.          -999.25               : NULL VALUE
 WELL.          ACME BROOK 4-7-93-4   : WELL
 UWI .          100040709304W400      : UNIQUE WELL ID
 PROV.          ALBERTA               : PROVINCE
 EKB .M         656.5                 : KELLY BUSHING
 EGL .M         652.3                 : GROUND LEVEL
 DATE.          12:30 14-MAR-2021     : LOG DATE
~Curve Information
 DEPT.M                : Measured depth
 DPTR.deg              : True dip
 DPAZ.deg              : True dip azimuth
 ICCO.                 : Confidence
 DIPTYPE.              : Pick type
~Parameter Information
 BHS .      OPEN       : Borehole status
~Other
Picks made on the static and dynamic images; fractures re-picked.
~A  DEPT      DPTR     DPAZ    ICCO  DIPTYPE
1204.500   12.35   245.10   3   BEDDING
1204.910   -999.25 250.00   2   BEDDING
1205.330   71.20   88.40    1   FRACTURE
# re-picked
1205.330   14.00   241.70   4   BEDDING
1206.020   9.80    -999.25  3   CROSS_BEDDING
1207.440   15.10   239.90   -999.25 BEDDING
1208.000   0.00    0.00     0   BREAKOUT
1210.250   13.33   360.00   4   BEDDING
