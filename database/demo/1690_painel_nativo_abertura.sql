-- The in-process panel's opening on the demo: company 3 counts its EPEC notes every 15 minutes.
-- (The main job gives company 3 a certificate that expires 20 days from the day it starts, so
-- that the panel's certificate line warns of it.)
UPDATE velmo_nfe.parametros SET ativa_controle_epec = 1, controle_epec_intervalo = 15 WHERE codigo_empresa = 3;
