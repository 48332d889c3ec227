-- The contractor of trip 152001's freight letters (entity 152001, "TRANSPORTES RAPIDO NORTE LTDA")
-- is a carrier of the register, so the CT-e documents screen of the demo offers company 3's
-- service contract for the trip's CT-e 15201 and 15202, beside their payer's declaration.
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade, endereco, numero, uf)
VALUES (2201, 'Transportes Rápido Norte Ltda', '52.001.002/0001-07', 152001, 'AV DAS TORRES', '1520', 'PR');
