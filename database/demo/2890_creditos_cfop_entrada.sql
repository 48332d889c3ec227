-- The demo purchase CFOP 1102 takes the credit base and type of the demo PIS/COFINS rule; the
-- ICMS CSTs the demo's items use are taxed ("000", "020") or not.
INSERT INTO velmo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES ('01', 1102), ('01', 1.102)
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES ('101', 1102), ('101', 1.102)
ON CONFLICT DO NOTHING;
UPDATE velmo_fis.situacao_tributaria SET codigo_tipo_tributacao = CASE WHEN codigo_situacao_tributaria IN ('000', '020', '00', '20') THEN 1
                                                                      WHEN codigo_situacao_tributaria IN ('040', '041', '40', '41') THEN 2
                                                                      ELSE 3 END
 WHERE codigo_tipo_tributacao IS NULL;
