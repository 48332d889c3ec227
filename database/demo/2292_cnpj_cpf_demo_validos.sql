-- Two demo entities were registered with wrong CNPJ check digits, which the authority refuses on
-- any document that names them: the fuel station of trip 152001's supply orders and the butcher
-- shop that receives the CT-e of trip 936001. Same roots, right check digits.
UPDATE velmo_ven.entidade SET cpf_cnpj = '33222111000100'
 WHERE id_entidade = 197002 AND cpf_cnpj = '33222111000190';
UPDATE velmo_ven.entidade SET cpf_cnpj = '61.222.333/0001-50'
 WHERE id_entidade = 936002 AND cpf_cnpj = '61.222.333/0001-40';
