-- Entity 152001 ("TRANSPORTES RAPIDO NORTE LTDA", the contractor of trip 152001's freight letters)
-- was registered with a wrong check digit; its carrier row holds the valid number, which the
-- entity now shares.
UPDATE velmo_ven.entidade SET cpf_cnpj = '52.001.002/0001-07'
 WHERE id_entidade = 152001 AND cpf_cnpj = '52.001.002/0001-03';
