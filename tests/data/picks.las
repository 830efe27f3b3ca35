~Version Information
 VERS.                2.0 : CWLS Log ASCII Standard - Version 2.0
 WRAP.                 NO : One line per depth step
~Well Information
#MNEM.UNIT       DATA                        DESCRIPTION
#---------  ------------------------------  ------------------------------
 STRT.M               1201.5200            : Top depth
 STOP.M               1215.9050            : Bottom depth
 STEP.M                  0.0000            : Irregular picks
 NULL.                -999.2500            : Null value
 COMP.     PRAIRIE ROCK RESOURCES          : Operator
 WELL.     Halden 6-14-47-9                : Well name
 UWI .     100061404709W500                : Unique well identifier
 PROV.     ALBERTA                         : Province
 CTRY.     CANADA                          : Country
 EKB .M               842.6                : Kelly bushing elevation
 EGL .M               838.1                : Ground level elevation
~Curve Information
#MNEM.UNIT       API CODE      DESCRIPTION
 DEPT.M                        : Measured depth
 DPTR.DEG                      : True dip
 DPAZ.DEG                      : True dip azimuth
 ICCO.                         : Pick confidence, 1 (poor) to 4 (good)
 DIPTYPE.                      : Pick type
~Parameter Information
 BS  .MM              222.0                : Bit size
~ASCII
 1201.5200   12.4000   84.3000  4.0000  BEDDING
 1203.0750    8.9500  101.6000  3.0000  BEDDING
 1204.4100   63.2000  215.8000  2.0000  FRACTURE
 1206.8800   11.7000   92.1500  4.0000  CROSS_BEDDING
 1209.3350 -999.2500 -999.2500  1.0000  BEDDING
 1211.0600   14.2500   77.9000  1.0000  BEDDING
 1213.7300   71.4500  338.0500  3.0000  FRACTURE
 1215.9050   18.6000  121.4000  2.0000  CROSS_BEDDING
