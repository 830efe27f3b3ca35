~Version
 VERS.  3.0 : CWLS LOG ASCII STANDARD - VERSION 3.0
 WRAP.  NO  : One line per depth step
 DLM .  COMMA : Delimiting character
~Well
 NULL. -999.25 :
~Dip_Definition
 DEPT.M  : Depth {F}
 DIP.deg : Dip {F}
 AZI.deg : Azimuth {F}
~Dip_Data | Dip_Definition
1000.5,12.5,245
1001.5,13,250
