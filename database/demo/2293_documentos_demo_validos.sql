-- More demo tax ids with wrong check digits, which the bank or the authority refuses on any
-- payment or document that carries them: the plastics supplier (its CNPJ, CNPJ-typed PIX key and
-- DARF taxpayer id), the driver of trip 152001, two insurers, and the insurer, trailer owner and
-- payee of the demo MDF-e. Same roots, right check digits.
UPDATE velmo_mat.fornecedor SET cgc = '76543210000198'
 WHERE codigo_fornecedor = 99511 AND cgc = '76543210000188';
UPDATE velmo_mat.fornecedor SET chave_pix = '76543210000198'
 WHERE codigo_fornecedor = 99511 AND tipo_chave = '03' AND chave_pix = '76543210000188';
UPDATE velmo_fin.titulo_pagar_modalidade SET cnpj_cpf_favorecido = '76543210000198'
 WHERE cnpj_cpf_favorecido = '76543210000188';
UPDATE velmo_fin.titulo_pagar_modalidade SET chave_pix = '76543210000198'
 WHERE tipo_chave = '03' AND chave_pix = '76543210000188';
UPDATE velmo_fin.titulo_pagar_modalidade SET id_contribuinte = '76543210000198'
 WHERE id_contribuinte = '76543210000188';

UPDATE velmo_fis.cte_motorista SET cpf = '15200115205' WHERE cpf = '15200115201';

UPDATE velmo_fis.seguradora SET cnpj = '12345678000195' WHERE id_seguradora = 9381 AND cnpj = '12345678000199';
UPDATE velmo_fis.seguradora SET cnpj = '34567890000130' WHERE id_seguradora = 988001 AND cnpj = '34567890000112';

UPDATE velmo_fis.mdfe_seguro SET cnpj_seguradora = '33444555000181'
 WHERE id_mdfe_seguro = 201001 AND cnpj_seguradora = '33444555000166';
UPDATE velmo_fis.mdfe_veiculo SET proprietario_documento = '61222333000150'
 WHERE id_mdfe_veiculo = 201002 AND proprietario_documento = '61222333000140';
UPDATE velmo_fis.mdfe_pagamento SET cpf_cnpj = '61222333000150'
 WHERE id_mdfe_pagamento = 201001 AND cpf_cnpj = '61222333000140';
