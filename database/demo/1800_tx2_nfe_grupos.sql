-- The demo's notes in typing show the remaining TX2 groups: outgoing note 9451 also refers to a
-- coupon-printer receipt and to an NFC-e coupon of the same sale; entry note 9454 of the cattle
-- purchase holds early-slaughtered animals, so it carries the settlement's incentive map.
INSERT INTO velmo_nfe.nota_referencia_ecf (id_nota_referencia_ecf, id_nota_fiscal, modelo, numero_ecf, numero_coo)
SELECT 980001, 9451, '2D', 3, 104512 WHERE EXISTS (SELECT 1 FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9451);

INSERT INTO velmo_pdv.cupom (id_cupom, codigo_empresa, numero_cupom, chave_acesso, numero_documento, serie_nfe)
SELECT 980001, 3, 4512, k.k43 || velmo_mat.digito_chave_nfe(k.k43), '4512', '1'
  FROM (SELECT '41' || to_char(n.data_emissao, 'YYMM') || '45678912000155' || '65001' || lpad('4512', 9, '0') || '1' || '00980001' AS k43
          FROM velmo_nfe.nota_fiscal n WHERE n.id_nota_fiscal = 9451) k
ON CONFLICT DO NOTHING;
INSERT INTO velmo_nfe.nota_referencia_cupom (id_nota_fiscal, id_cupom)
SELECT 9451, 980001 WHERE EXISTS (SELECT 1 FROM velmo_pdv.cupom WHERE id_cupom = 980001);

UPDATE velmo_pec.acerto SET numero_mapa_precoce_ms = 'MS-2026-0451' WHERE id_acerto = 9451;
UPDATE velmo_mat.item_entrada SET precoce = 1 WHERE sequencial_item_entrada = 980001;

-- The cattle purchase's producer, the recipient its entry note is written to.
INSERT INTO velmo_ven.entidade (id_entidade, nome, tipo_entidade, tipo_pessoa, cpf_cnpj, inscricao_estadual, endereco, numero, bairro,
       codigo_cidade, uf, cep)
VALUES (980001, 'JOAO PEDRO ALVES', 'F', 'F', '12345678909', '9012345678', 'ESTRADA DO CAMPO', 'S/N', 'ZONA RURAL', 980001, 'PR', '84001000')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (980001, 980001, 'JOAO PEDRO ALVES')
ON CONFLICT DO NOTHING;
UPDATE velmo_mat.nota_entrada SET codigo_fornecedor = 980001
 WHERE sequencial_nota_entrada = 9454 AND codigo_fornecedor IS NULL AND codigo_cliente IS NULL;
