-- What load 11 (notes 4118 and 4119, not yet sent) takes to the transport-management service:
-- the truck's body, registration and purchase date, the beef's unit weights and group, and one
-- chilled item on each note, so that "Envia" sends it whole to the demo's fake service.
UPDATE velmo_fro.equipamento
   SET tipo_rodado = '01', tipo_carroceria = '02', capacidade_m3 = 42.500, data_aquisicao = DATE '2022-03-14',
       renavam = '01234567890', rntrc = COALESCE(rntrc, '45871236'), uf_placa = COALESCE(uf_placa, 'PR')
 WHERE codigo_equipamento = 1;

INSERT INTO velmo_mat.grupo (codigo_familia, codigo_grupo, descricao) VALUES (1, 10, 'Bovinos')
ON CONFLICT DO NOTHING;
UPDATE velmo_mat.material
   SET peso_liquido = 0.9800, peso_bruto = 1.0000, codigo_familia = 1, codigo_grupo = 10
 WHERE codigo_material = 'MR9950';

INSERT INTO velmo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, cfop, quantidade, unidade_medida,
       codigo_produto, descricao, valor_unitario) VALUES
  (16401, 118, 'MR9950', 5101, 1240.500, 'KG', '99501', 'Alcatra Bovina Resfriada', 42.9000),
  (16402, 119, 'MR9950', 5101, 960.250, 'KG', '99507', 'Costela Bovina com Osso', 24.5000);
