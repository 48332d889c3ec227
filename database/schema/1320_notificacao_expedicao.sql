-- The expedition file a customer receives with its notes: the layouts (format letter, active,
-- expedition or reception), their fields in order, the fields a layout may use, the data of
-- the notes by reader, and the three formatters of the writer. Also the customer's choice of
-- file, the company's text of its e-mail, and the slip-service account of a current account.

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_layout_arquivo_exp_rec;
CREATE TABLE IF NOT EXISTS velmo_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_layout_arquivo_exp_rec'),
  descricao                 varchar(100) NOT NULL,
  formato                   varchar(1),
  ativo                     numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  expedicao                 numeric(1) NOT NULL DEFAULT 1 CHECK (expedicao IN (0, 1))
);

-- The fields a layout may use: a column of the data view and its name in the file.
CREATE TABLE IF NOT EXISTS velmo_ven.exp_expedicao_campo (
  campo          varchar(60) PRIMARY KEY,
  descricao      varchar(100) NOT NULL,
  permite_edicao numeric(1) NOT NULL DEFAULT 0 CHECK (permite_edicao IN (0, 1))
);
CREATE OR REPLACE VIEW velmo_ven.v_exp_expedicao_campos_disp AS
  SELECT campo, descricao, permite_edicao FROM velmo_ven.exp_expedicao_campo;

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_layout_exp_rec_campos;
CREATE TABLE IF NOT EXISTS velmo_ven.layout_exp_rec_campos (
  id_layout_exp_rec_campos  numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_layout_exp_rec_campos'),
  id_layout_arquivo_exp_rec numeric(12) NOT NULL REFERENCES velmo_ven.layout_arquivo_exp_rec ON DELETE CASCADE,
  campo                     varchar(60) NOT NULL,
  formato                   varchar(200),
  ordem                     numeric(5) NOT NULL
);
CREATE INDEX IF NOT EXISTS layout_exp_rec_campos_layout ON velmo_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem);

-- A field of a layout with its name; a field the list does not know keeps its column as name.
CREATE OR REPLACE VIEW velmo_ven.v_arquivo_expedicao AS
  SELECT c.id_layout_arquivo_exp_rec, c.campo, COALESCE(d.descricao, c.campo) AS descricao, c.formato, c.ordem
    FROM velmo_ven.layout_exp_rec_campos c
    LEFT JOIN velmo_ven.exp_expedicao_campo d ON lower(d.campo) = lower(c.campo);

-- The shipped boxes of each note, as the readers recorded them: one row per box; a note shipped
-- without reader has none.
CREATE OR REPLACE VIEW velmo_ven.v_dados_layout_arquivo_exp_rec AS
  SELECT ns.id_nota_fiscal, ns.sequencial_nota_saida, COALESCE(nf.numero_documento, ns.nota_saida) AS numero_nota, ns.serie, ns.data_emissao,
         ns.codigo_empresa, ns.codigo_cliente, c.cgc AS cnpj_cliente, c.razao_social AS razao_social_cliente,
         pe.numero_pedido, r.sequencial_romaneio, r.placa_veiculo,
         p.sequencial_produto AS codigo_produto, m.descricao AS descricao_produto, p.unidade_medida,
         l.numero_caixa, l.id_lote AS lote, l.data_producao, l.data_producao AS hora_producao,
         l.peso AS peso_liquido,
         l.peso + COALESCE(l.peso_embalagem, 0) AS peso_bruto,
         COALESCE(l.quantidade, 1) AS quantidade,
         CAST(NULL AS varchar) AS texto_fixo, CAST(NULL AS varchar) AS zeros
    FROM velmo_mat.nota_saida ns
    JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
    JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = ns.sequencial_pedido
    JOIN velmo_ven.item_pedido ip ON ip.sequencial_pedido = pe.sequencial_pedido
    JOIN velmo_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
    LEFT JOIN velmo_mat.material m ON m.codigo_material = p.codigo_material
    LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
    LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio
    JOIN velmo_ven.item_pedido_lote l ON l.sequencial_item_pedido = ip.sequencial_item_pedido
;

INSERT INTO velmo_ven.exp_expedicao_campo (campo, descricao, permite_edicao) VALUES
  ('NUMERO_NOTA', 'Número Nota', 0), ('SERIE', 'Série', 0), ('DATA_EMISSAO', 'Data Emissão', 0),
  ('CNPJ_CLIENTE', 'CNPJ Cliente', 0), ('RAZAO_SOCIAL_CLIENTE', 'Razão Social Cliente', 0),
  ('NUMERO_PEDIDO', 'Número Pedido', 0), ('SEQUENCIAL_ROMANEIO', 'Romaneio', 0), ('PLACA_VEICULO', 'Placa Veículo', 0),
  ('CODIGO_PRODUTO', 'Código Produto', 0), ('DESCRICAO_PRODUTO', 'Descrição Produto', 0),
  ('UNIDADE_MEDIDA', 'Unidade', 0), ('NUMERO_CAIXA', 'Número Caixa', 0), ('LOTE', 'Lote', 0),
  ('DATA_PRODUCAO', 'Data Produção', 0), ('HORA_PRODUCAO', 'Hora Produção', 0),
  ('PESO_LIQUIDO', 'Peso Líquido', 0), ('PESO_BRUTO', 'Peso Bruto', 0), ('QUANTIDADE', 'Quantidade', 0),
  ('TEXTO_FIXO', 'Texto Fixo', 1), ('ZEROS', 'Zeros', 1)
ON CONFLICT DO NOTHING;

-- The number by a mask: "FM" and the mask with "," as the decimal point, padded on the left
-- (or cut) to the mask's length and trimmed; a mask written with "," gives "," back.
CREATE OR REPLACE FUNCTION velmo_ven.formatar_numero_layout(p_mascara varchar, p_valor numeric)
RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_mascara varchar := replace(replace(COALESCE(p_mascara, ''), ',', '.'), 'FM', '');
  v_texto   varchar;
BEGIN
  v_texto := trim(lpad(to_char(COALESCE(p_valor, 0), 'FM' || v_mascara), length(v_mascara)));
  IF position(',' IN COALESCE(p_mascara, '')) > 0 THEN
    v_texto := replace(v_texto, '.', ',');
  END IF;
  RETURN v_texto;
END $$;

-- A date and time written "DD/MM/YYYY HH24:MI:SS", rendered by the mask ("," read as ".").
CREATE OR REPLACE FUNCTION velmo_ven.formatar_data_layout(p_valor varchar, p_mascara varchar)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT to_char(to_timestamp(p_valor, 'DD/MM/YYYY HH24:MI:SS'), replace(p_mascara, ',', '.'))
$$;

-- The text padded on the right (or cut) to the mask's length; nothing counts as one blank.
CREATE OR REPLACE FUNCTION velmo_ven.formatar_texto_layout(p_mascara varchar, p_valor varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT rpad(COALESCE(NULLIF(p_valor, ''), ' '), length(COALESCE(p_mascara, '')))
$$;

ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS enviar_arquivo_expedicao_email numeric(1) NOT NULL DEFAULT 0 CHECK (enviar_arquivo_expedicao_email IN (0, 1)),
  ADD COLUMN IF NOT EXISTS id_layout_arquivo_exp_rec      numeric(12) REFERENCES velmo_ven.layout_arquivo_exp_rec;
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS id_auto_texto_exped_fat_email numeric(12) REFERENCES velmo.auto_texto;
-- A current account registered at the online slip service.
ALTER TABLE velmo_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS id_conta_plugboleto varchar(60);
