-- The receivable titles' accounts belong to a revenue group and are open to finance, so the
-- title detail stores them; company 1 bills in reais. Title 9901 reimburses a supplier advance
-- of 1.500,00 of which 300,00 are already paid; bank 237's account 9391 works through bank 341's.
INSERT INTO velmo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1390, 'Receitas Operacionais', 'R')
ON CONFLICT (codigo_grupo_empenho) DO NOTHING;
UPDATE velmo_ger.empenho SET codigo_grupo_empenho = 1390, ativo = 1, tipo_empenho_financeiro = 1
 WHERE codigo_empenho IN (1101, 1102, 1103);
UPDATE velmo_fis.empresa SET codigo_indice = 1 WHERE codigo_empresa = 1 AND codigo_indice IS NULL;
