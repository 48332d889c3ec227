-- Company 2's side step of "Desfazer Faturamento".
-- Retained ICMS-ST: entry note 24111 bought 100 cartons of material MAT4201 with the tax retained;
-- outgoing note 1123 (NF-e 4123 of load 14, yesterday, in typing) used 40 of them and note 9683 of
-- load 9681 holds the entry's next control row. Undoing load 14's billing gives the 40 back to
-- note 9683's row (available 100, nothing else used) and removes note 1123's row.
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, serie, situacao, especie,
       data_entrada, valor_total, observacoes)
VALUES (24111, 2, 24111, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '10 days', '1', 'F', 'NF',
        CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '10 days', 4200.00,
        'Compra para revenda com ICMS-ST retido anteriormente');
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, valor_total,
       desconto_nota, despesas_acessorias, precoce)
VALUES (241111, 24111, 'MAT4201', 100, 4200.00, 0, 0, 0);
INSERT INTO velmo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida, sequencial_nota_entrada,
       codigo_material, unidades_utilizadas, unidades_disponiveis)
VALUES (24111, 9683, 24111, 'MAT4201', 0, 60),
       (24112, 1123, 24111, 'MAT4201', 40, 0);

