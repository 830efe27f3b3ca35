~V
VERS. 2.0:
~C
DEPT.M:
~A
1
2
