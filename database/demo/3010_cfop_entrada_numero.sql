-- The demo's purchase items and ICMS rules carry their CFOP as the operation nature's own
-- four-digit number (1102, not 1.102), the key of velmo_mat.natureza_operacao and of the CFOP
-- credit links, so the checks of an item find it; the links of the written-out form go.
UPDATE velmo_mat.item_entrada SET codigo_natureza_operacao = codigo_natureza_operacao * 1000
 WHERE codigo_natureza_operacao > 0 AND codigo_natureza_operacao < 10;
UPDATE velmo_fis.parametro_imp_ent_icms SET codigo_natureza_operacao = codigo_natureza_operacao * 1000
 WHERE codigo_natureza_operacao > 0 AND codigo_natureza_operacao < 10;
DELETE FROM velmo_fis.base_credito_cfop WHERE codigo_natureza_operacao < 10;
DELETE FROM velmo_fis.tipo_credito_cfop WHERE codigo_natureza_operacao < 10;
-- The ICMS CSTs the demo's purchase items and rules name, in their three-digit form: taxed in
-- full or with a reduced base (type 1), exempt (type 2), other (type 3).
INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_reducao, descricao, codigo_tipo_tributacao) VALUES
  ('000', 0, 'Tributada integralmente', 1), ('020', 1, 'Com redução de base de cálculo', 1), ('040', 0, 'Isenta', 2),
  ('090', 0, 'Outras', 3)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;
